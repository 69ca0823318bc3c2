/*
 * Reads the activity from the static field afresh on each call; a null answer throws
 * JavaException.
 */
#include "platform/java_bridge.h"

namespace platform {

JavaRef JavaBridge::CurrentActivity() { return FindClass(kPlayerClass)->Get<JavaRef>("currentActivity"); }

}  // namespace platform
