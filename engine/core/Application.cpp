#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
ApplicationState& State() { return Runtime::Current().GetApplicationState(); }
}  // namespace

RuntimePlatform Application::Platform() { return State().platform; }
const std::filesystem::path& Application::PersistentDataPath() { return State().persistentDataPath; }
const std::filesystem::path& Application::ContentPath() { return State().contentPath; }
bool Application::IsPlaying() { return State().playing; }
bool Application::IsQuitting() { return State().quitting; }
bool Application::IsFocused() { return State().focused; }
const std::string& Application::Version() { return State().version; }
int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int Application::SleepTimeout() { return State().sleepTimeout; }
void Application::SetSleepTimeout(int value) { State().sleepTimeout = value; }
bool Application::MultiTouchEnabled() { return State().multiTouchEnabled; }
void Application::SetMultiTouchEnabled(bool value) { State().multiTouchEnabled = value; }
bool Application::RunInBackground() { return State().runInBackground; }
void Application::SetRunInBackground(bool value) { State().runInBackground = value; }
void Application::Quit(int exitCode) {
    State().quitRequested = true;
    if (exitCode != 0) State().exitCode = exitCode;
}
Event<>& Application::Quitting() { return State().quittingEvent; }

}  // namespace Engine
