/*
 * Describes the engine's system types and static functions to the reflection registry under their
 * "Engine." names. DescribeSystem is the entry point, and Settings::Load hands it to the registry
 * before it parses the settings file. Since a Player is built from finished Settings, this code
 * can run before there is a player, so it must not reach for a slot or the player while
 * describing. The lambdas and functions it registers do that later, when they are called.
 */
#include "engine/types.h"

#include "engine/system/browser.h"
#include "engine/system/clipboard.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/player.h"
#include "engine/system/preferences.h"
#include "engine/system/time.h"
#include "reflect/describe.h"

namespace engine {
namespace {

// Covers the app, the screen, quality and the two settings sections. A lambda with a plain return
// hands out a copy, while one with `-> auto&` hands out a reference to the live object. The
// reference matters for the fields: without it, a write would change a copy and leave the slot as
// it was.
void DescribeDevice(reflect::Registry& types) {
  using enum SystemLanguage;
  // Each name is a string written beside its enumerator, so a language added to the enum needs its
  // own entry here.
  types.Enum<SystemLanguage>("Engine.SystemLanguage", {{"Arabic", Arabic},
                                                       {"Dutch", Dutch},
                                                       {"English", English},
                                                       {"French", French},
                                                       {"German", German},
                                                       {"Indonesian", Indonesian},
                                                       {"Italian", Italian},
                                                       {"Japanese", Japanese},
                                                       {"Korean", Korean},
                                                       {"Polish", Polish},
                                                       {"Portuguese", Portuguese},
                                                       {"Russian", Russian},
                                                       {"Spanish", Spanish},
                                                       {"Turkish", Turkish},
                                                       {"ChineseSimplified", ChineseSimplified},
                                                       {"ChineseTraditional", ChineseTraditional},
                                                       {"Unknown", Unknown}});
  types.Enum<Platform>("Engine.Platform",
                       {{"Android", Platform::Android}, {"IOS", Platform::IOS}, {"Editor", Platform::Editor}});

  // Quit only sets a flag: the current frame runs to its end, and whoever drives the frames has to
  // read quitRequested. The persistent and cache paths are put together from the data folder at
  // each call; with data at "run" they are "run/persistent" and "run/cache".
  types.Static("Engine.Application")
      .Doc("The running app.")
      .StaticProperty("version", [] { return Player::Current().settings().app.version; })
      .StaticProperty("platform", [] { return Slot<DeviceFacts>().platform; })
      .StaticProperty("systemLanguage", [] { return Slot<DeviceFacts>().language; })
      .StaticProperty("packagedPath", [] { return Player::Current().folders().packaged.string(); })
      .StaticProperty("persistentPath", [] { return Player::Current().folders().persistent().string(); })
      .StaticProperty("cachePath", [] { return Player::Current().folders().cache().string(); })
      .StaticField("targetFrameRate", []() -> auto& { return Slot<Application>().targetFrameRate; })
      .StaticField("asyncUploadTimeSlice", []() -> auto& { return Slot<Application>().asyncUploadTimeSlice; })
      .Doc("Milliseconds a frame.")
      .StaticField("lowMemory", []() -> auto& { return Player::Current().lowMemory; })
      .StaticMethod("Quit", [] { Player::Current().RequestQuit(); });

  types.Static("Engine.Screen")
      .Doc("In pixels, from the bottom left corner.")
      .StaticProperty("width", [] { return Slot<Screen>().width; })
      .StaticProperty("height", [] { return Slot<Screen>().height; })
      .StaticProperty("safeArea", [] { return Slot<Screen>().safeArea; })
      .StaticField("neverSleep", []() -> auto& { return Slot<Screen>().neverSleep; });

  // `names` is given a getter alone, `level` a setter as well.
  types.Static("Engine.Quality")
      .StaticProperty("names", &Quality::names)
      .StaticProperty("level", &Quality::level, &Quality::SetLevel)
      .Doc("Counts from 0.");

  types.Record<Settings::App>("Engine.AppSettings")
      .Doc("The \"app\" section of settings.json.")
      .Field("version", &Settings::App::version);

  // Settings::Load fills the "device" section through this record. A member pointer carries no
  // name of its own, so a field added to Settings::Device also needs a line here before the file
  // can set it.
  types.Record<Settings::Device>("Engine.DeviceSettings")
      .Doc("The \"device\" section of settings.json.")
      .Field("id", &Settings::Device::id)
      .Field("model", &Settings::Device::model)
      .Field("memoryMb", &Settings::Device::memoryMb)
      .Field("language", &Settings::Device::language)
      .Field("width", &Settings::Device::width)
      .Field("height", &Settings::Device::height);
}

}  // namespace

void DescribeSystem(reflect::Registry& types) {
  DescribeDevice(types);

  // Of these only timeScale takes a setter, and SetTimeScale clamps what it is given: after 250 it
  // reads 100, and after -1 it reads 0.
  types.Static("Engine.Time")
      .Doc("In seconds.")
      .StaticProperty("frameCount", &Time::frameCount)
      .StaticProperty("time", &Time::time)
      .StaticProperty("unscaledTime", &Time::unscaledTime)
      .StaticProperty("deltaTime", &Time::deltaTime)
      .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime)
      .StaticProperty("fixedDeltaTime", &Time::fixedDeltaTime)
      .StaticProperty("timeScale", &Time::timeScale, &Time::SetTimeScale)
      .StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup);

  // A function pointer keeps neither parameter names nor default arguments, so both are spelled
  // out again. Keep Defaults equal to the defaults in preferences.h, such as the 0 of GetInt;
  // otherwise a call through the registry and a call from C++ would fall back to different values.
  types.Static("Engine.Preferences")
      .Doc("Small values that outlast a run. A change is on disk by the end of its frame.")
      .StaticMethod("GetInt", &Preferences::GetInt, "key, fallback")
      .Defaults(0)
      .StaticMethod("GetFloat", &Preferences::GetFloat, "key, fallback")
      .Defaults(0)
      .StaticMethod("GetString", &Preferences::GetString, "key, fallback")
      .Defaults("")
      .StaticMethod("SetInt", &Preferences::SetInt, "key, value")
      .StaticMethod("SetFloat", &Preferences::SetFloat, "key, value")
      .StaticMethod("SetString", &Preferences::SetString, "key, value")
      .StaticMethod("HasKey", &Preferences::HasKey, "key")
      .StaticMethod("DeleteKey", &Preferences::DeleteKey, "key")
      .StaticMethod("DeleteAll", &Preferences::DeleteAll)
      .StaticMethod("Save", &Preferences::Save);

  types.Static("Engine.Browser")
      .Doc("The device's web browser; the desktop logs what it would open.")
      .StaticMethod("Open", &Browser::Open, "url")
      .StaticProperty("opened", &Browser::opened)
      .Doc("The latest addresses, oldest first.");

  types.Static("Engine.Clipboard").Doc("The system's copy buffer.").StaticField("text", &Clipboard::text);

  // Info writes with LogType::Log, so its messages carry the type named "Log" here.
  types.Enum<LogType>("Engine.LogType", {{"Exception", LogType::Exception},
                                         {"Error", LogType::Error},
                                         {"Assert", LogType::Assert},
                                         {"Warning", LogType::Warning},
                                         {"Log", LogType::Log}});

  // messageReceived is registered as a field because the function returns a reference to the event
  // itself, which listeners need in order to join it. The filter goes through a getter and a
  // setter instead, as it is an atomic inside the slot.
  types.Static("Engine.Log")
      .Doc("The engine log; `print` writes to it as `Info` does.")
      .StaticMethod("Info", &Log::Info, "message")
      .StaticMethod("Warning", &Log::Warning, "message")
      .StaticMethod("Error", &Log::Error, "message")
      .StaticProperty("filter", &Log::filter, &Log::SetFilter)
      .Doc("Messages less grave than this are dropped.")
      .StaticField("messageReceived", &Log::messageReceived)
      .Doc("Message, stack trace and type.");
}

}  // namespace engine
