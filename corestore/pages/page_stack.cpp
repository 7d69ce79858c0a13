/*
 * Passes page requests to the lookup that was registered last, and answers null until there is
 * one.
 */
#include "corestore/pages/page_stack.h"

#include "corestore/korveld/sheet_pages.h"

namespace korveld {
namespace {

PageLookup currentLookup = nullptr;

}  // namespace

void ServePageStack(PageLookup lookup) {
    currentLookup = lookup;
}

}  // namespace korveld

const void* GETFGRSTACK(int32_t page) {
    return korveld::currentLookup ? korveld::currentLookup(page) : nullptr;
}
