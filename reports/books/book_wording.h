// The words of a book's headings, references and labels, for paper and text file alike.
#pragma once

#include <cstdint>
#include <string>

#include "app/model/options.h"
#include "corestore/layout/book_typesetter.h"

namespace marrowfen {

class BookWording {
public:
    enum class References { ByNumber, ByNumberAndPage };

    // Names are fitted in the font that `measurer` has selected when they are asked for.
    BookWording(const korveld::BookParams& params, const AppOptions& options,
                const platform::TextMeasurer& measurer, References references)
        : params_(params), options_(options), measurer_(measurer), references_(references) {}

    std::string TextOf(const korveld::BookLine& line) const;
    // The name between two texts, shortened so that all three fit into the width.
    std::string Naming(const std::string& before, int32_t rin, const std::string& after,
                       int width) const;

private:
    std::string Reference(const korveld::Passage& passage, int width) const;

    const korveld::BookParams& params_;
    const AppOptions& options_;
    const platform::TextMeasurer& measurer_;
    References references_;
};

// The title and the headings of the generations and of the appendix.
bool IsCentered(const korveld::Passage& passage);

// The columns to the left of a child's first line.
struct ChildColumns {
    std::string mark;  // "+" for a child whose line goes on in an entry.
    std::string number;
    std::string sex;
    std::string ordinal;
};

ChildColumns ChildColumnsOf(int32_t rin, const korveld::ChildLabel& label);

}  // namespace marrowfen
