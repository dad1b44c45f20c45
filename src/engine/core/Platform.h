#pragma once
#include <functional>
#include <string>

namespace Engine {

struct PlatformConfig {
    bool headless = false;
};

// Platform layers (window and drawing, input, audio, services) register here
// and are started in order by the program before the boot scene loads, and
// stopped in reverse order after the main loop.
class Platform {
public:
    struct Module {
        std::string name;
        int order = 0;  // lower starts first
        std::function<bool(const PlatformConfig&)> init;
        std::function<void()> shutdown;
    };
    static void Register(Module module);
    // False when a module failed to start (it logged why).
    static bool InitAll(const PlatformConfig& config);
    static void ShutdownAll();
    static const PlatformConfig& Config();
};

} // namespace Engine

// Registers a platform module from a .cpp file of its layer.
#define ENGINE_PLATFORM_MODULE(id, ...)                                                       \
    [[maybe_unused]] static const bool engine_platform_module_##id =                         \
        (::Engine::Platform::Register(::Engine::Platform::Module{__VA_ARGS__}), true)
