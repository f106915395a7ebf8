// Names of share outcomes.
#include "platform/ShareSheet.h"

namespace varenda {

std::string_view ShareResultName(ShareResult result) {
    switch (result) {
        case ShareResult::Unknown: return "Unknown";
        case ShareResult::Shared: return "Shared";
        case ShareResult::NotShared: return "NotShared";
    }
    return "Unknown";
}

}  // namespace varenda
