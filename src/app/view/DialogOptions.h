#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Tarvex::View {

// An alert: a message and one button. An empty closeText shows the shared
// "close" text.
struct AlertOptions {
    std::string message;
    std::string closeText;
    std::function<void()> OnClose;
};

// A question with OK and close buttons; OnClose gets true for OK.
struct ConfirmOptions {
    std::string message;
    std::string okText;
    std::string closeText;
    std::function<void(bool)> OnClose;
};

// A text prompt; OnClose gets the entered text for OK and none for close.
struct PromptOptions {
    std::string message;
    std::string okText;
    std::string closeText;
    std::string defaultValue;
    std::string placeholder;
    std::function<void(std::optional<std::string>)> OnClose;
};

} // namespace Tarvex::View
