/*
 * Keeps the registered commands in one process-wide list that is filled by Register and searched
 * by exact name.
 */
#include "platform/app/automation/ScriptExtensions.h"

#include <algorithm>

namespace engine {
namespace {

// Built on first use, so registering also works from another file's static initializer.
std::vector<ScriptExtensions::Command>& Commands() {
    static std::vector<ScriptExtensions::Command> commands;
    return commands;
}

}  // namespace

void ScriptExtensions::Register(std::string name, Check check, Run run) {
    auto& commands = Commands();
    auto existing = std::ranges::find(commands, name, &Command::name);
    if (existing != commands.end()) {
        existing->check = std::move(check);
        existing->run = std::move(run);
        return;
    }
    commands.push_back(Command{std::move(name), std::move(check), std::move(run)});
}

// The pointer holds until Register adds a new name, which may move the elements.
const ScriptExtensions::Command* ScriptExtensions::Find(std::string_view name) {
    const auto& commands = Commands();
    auto found = std::ranges::find(commands, name, &Command::name);
    return found == commands.end() ? nullptr : &*found;
}

}  // namespace engine
