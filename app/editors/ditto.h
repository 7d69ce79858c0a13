// The ditto commands fill the focused field from another record, or from a field above it.
#pragma once

#include <cstdint>
#include <optional>

#include "app/editors/family_context.h"

namespace marrowfen {

enum DittoCommand {
    ID_DITTO_LAST,
    ID_DITTO_FATHER,
    ID_DITTO_MOTHER,
    ID_DITTO_OLDERSIBLING,
    ID_DITTO_DOWN,
    ID_DITTO_PRIMARY
};

// The relative from whom the command copies: out of the family on show when there is one, else out
// of the person's own. 0 for nobody, and for the commands that name no relative.
int32_t DittoRelative(DittoCommand command, int32_t rin,
                      const std::optional<FamilyContext>& family);

}  // namespace marrowfen
