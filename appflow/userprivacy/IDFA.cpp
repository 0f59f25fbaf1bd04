/*
 * Completes without showing a prompt, so callers that await it simply continue.
 */
#include "appflow/userprivacy/IDFA.h"

namespace Velmora::UserPrivacy {

Engine::Task<void> IDFA::ShowATTPopupAsync() { co_return; }

}  // namespace Velmora::UserPrivacy
