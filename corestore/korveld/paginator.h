/* The progress dialog of the page computations, under each report's title. */
#pragma once

#include "platform/c_interface.h"

/* Declares the progress entry points for the page computations, which share one signature: a
   ProgressWork, an untyped context pointer and an int32_t result. The compiler therefore cannot
   tell one report's entry point from another's, and it does not check what the context points to.
   The caller must pair the context with the work that will read it. */
LIBRARY_EXPORT int32_t PAGINATEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCPEDPAGEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCFGRPAGEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCANCPAGEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCDESCPAGEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCINDIVPAGEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCDUPPAGEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCRINLISTDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCALPHALISTDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCUNL1PAGEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCMISSORDPAGEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCMISSSEALPAGEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCAHNENPAGEDLGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CALCMODREGPAGEDLGPROC(ProgressWork work, void* context);
