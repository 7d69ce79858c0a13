/* KORVELD, the record store: one open family database and everything done to it.

   Callable from C, on one thread. Texts are Windows-1252 and paths are UTF-8. Each header below
   can also be included alone. */
#pragma once

#include "korveld/book_pages.h"
#include "korveld/chart_pages.h"
#include "korveld/database.h"
#include "korveld/indexes.h"
#include "korveld/list_pages.h"
#include "korveld/maintenance.h"
#include "korveld/note_lines.h"
#include "korveld/notes.h"
#include "korveld/paginator.h"
#include "korveld/records.h"
#include "korveld/relations.h"
#include "korveld/sheet_pages.h"
#include "korveld/work_files.h"
