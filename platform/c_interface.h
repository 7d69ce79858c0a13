/* What the C interfaces of the two libraries share. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
namespace platform {
class DeviceContext;
class Progress;
struct Font;
}  // namespace platform
typedef platform::DeviceContext* DeviceContextHandle;
typedef platform::Progress* ProgressHandle;
typedef const platform::Font* FontHandle;
#define LIBRARY_EXPORT extern "C" __attribute__((visibility("default")))
#else
#include <assert.h>
typedef struct DeviceContext* DeviceContextHandle;
typedef struct Progress* ProgressHandle;
typedef const struct Font* FontHandle;
#define LIBRARY_EXPORT extern
#endif

/* For a 32-bit field of a record whose fixed layout aligns it on two bytes only. */
#define WORD_ALIGNED __attribute__((packed, aligned(2)))

/* Every ...DLGPROC and ...DIALOGPROC shows its progress dialog, calls `work` with that dialog
   and `context`, takes the dialog down and returns what `work` returned. */
typedef int32_t (*ProgressWork)(ProgressHandle progress, void* context);
typedef int32_t (*DialogProc)(ProgressWork work, void* context);
