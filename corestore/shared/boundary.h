// What the exported functions of both libraries are made with.
#pragma once

#include <exception>
#include <new>
#include <type_traits>

#include "platform/c_interface.h"
#include "platform/host.h"
#include "platform/progress.h"

namespace korveld {

// Keeps exceptions from crossing into C: the user is told, and the call returns `failure`.
template <typename Work, typename Result = std::invoke_result_t<Work>>
Result Guarded(std::type_identity_t<Result> failure, Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        platform::Warn("Not enough memory");
    } catch (const std::exception& error) {
        platform::Warn(error.what());
    }
    return failure;
}

// The body of a ...DLGPROC.
inline int32_t RunDialog(const platform::ProgressLayout& layout, ProgressWork work, void* context) {
    return Guarded(0, [&] {
        platform::Progress progress(layout);
        return work(&progress, context);
    });
}

// Runs `work(platform::Progress&)` under the dialog of a ...DLGPROC and returns its result.
template <typename Work>
int32_t RunUnder(DialogProc dialog, Work work) {
    const ProgressWork call = [](ProgressHandle progress, void* context) -> int32_t {
        return (*static_cast<Work*>(context))(*progress);
    };
    return dialog(call, &work);
}

}  // namespace korveld
