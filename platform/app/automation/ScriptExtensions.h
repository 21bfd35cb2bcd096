#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Script commands that systems outside the app add to the automation language (the desktop SDK
// host's `ads`). A command is checked when the script is read, like the built-in ones, so it
// must be registered before the script is parsed; built-in names always win.
class ScriptExtensions {
public:
    using Arguments = std::vector<std::string>;
    // Nothing when the arguments are fine, else what is wrong with them.
    using Check = std::function<std::optional<std::string>(const Arguments& args)>;
    // False, with the reason in `whyNot`, when the command could not be carried out.
    using Run = std::function<bool(const Arguments& args, std::string& whyNot)>;

    struct Command {
        std::string name;
        Check check;
        Run run;
    };

    // Registering a name again replaces the earlier command.
    static void Register(std::string name, Check check, Run run);
    static const Command* Find(std::string_view name);
};

}  // namespace engine
