/*
 * Keeps the latest value of each row and hands them to the display together, at most once per
 * interval while the scope lasts. There is no timer: the setters and the poll for Cancel check the
 * clock. The destructor repaints regardless of it, so the final values are shown.
 */
#include "platform/progress.h"

#include <utility>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kRefreshInterval(150);

}  // namespace

Progress::Progress(const ProgressLayout& layout)
    : display_(CurrentHost().OpenProgress(layout)),
      values_(layout.labels.size()),
      nextRefresh_(Clock::now() + kRefreshInterval) {}

Progress::~Progress() {
    Refresh();
}

void Progress::SetText(size_t row, std::string text) {
    // An unset row shows as empty text, the variant's first alternative; a row beyond the layout's
    // labels makes at() throw.
    values_.at(row) = std::move(text);
    RefreshWhenDue();
}

void Progress::SetCount(size_t row, int64_t count) {
    values_.at(row) = count;
    RefreshWhenDue();
}

bool Progress::CancelPressed() {
    RefreshWhenDue();
    return display_->TakeCancel();
}

void Progress::RefreshWhenDue() {
    if (Clock::now() >= nextRefresh_) Refresh();
}

void Progress::Refresh() {
    std::vector<std::string> texts;
    for (const auto& value : values_) {
        const std::string* text = std::get_if<std::string>(&value);
        texts.push_back(text ? *text : std::to_string(*std::get_if<int64_t>(&value)));
    }
    display_->Refresh(texts);
    nextRefresh_ = Clock::now() + kRefreshInterval;
}

}  // namespace platform
