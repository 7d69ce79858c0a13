#pragma once

#include <string>

#include "platform/device_context.h"

namespace platform {

enum class Medium { Paper, Preview };

// What the print loop and the preview window draw. Pages count from 1.
class PagedDocument {
public:
    virtual ~PagedDocument() = default;

    virtual std::string Title() const = 0;
    // Lays the document out for the page of `dc`, on which it only measures, and returns the
    // number of pages. With 0, the user has been told why. Called again when the paper changes.
    virtual int Paginate(DeviceContext& dc) = 0;
    // Any page, in any order and any number of times, on a page of the size last laid out for.
    virtual void PrintPage(DeviceContext& dc, int page, Medium medium) = 0;
};

}  // namespace platform
