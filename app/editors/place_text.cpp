/*
 * Converts a place between its typed text and its four parts.
 */
#include "app/editors/place_text.h"

namespace marrowfen {

PlaceParts SplitPlace(std::string_view text) {
    PlaceParts parts;
    auto part = parts.begin();
    for (const char character : text) {
        if (character == ',') {
            // The fourth comma ends the loop, so anything after it is lost.
            if (++part == parts.end()) break;
        } else if (part->size() < MAX_NAME_LENGTH && (character != ' ' || !part->empty())) {
            *part += character;
        }
    }
    return parts;
}

std::string JoinPlace(const PlaceParts& parts) {
    // Drops empty parts at the end only: "Ames", "", "Iowa", "" gives "Ames, , Iowa". Stopping at
    // 1 makes four empty parts an empty text.
    size_t used = parts.size();
    while (used > 1 && parts[used - 1].empty()) --used;

    std::string text = parts[0];
    for (size_t i = 1; i < used; ++i) text += ", " + parts[i];
    return text;
}

}  // namespace marrowfen
