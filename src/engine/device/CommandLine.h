#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// The options of a program. A name without dashes is an argument given by position.
class CommandLine {
public:
    CommandLine(const std::string& description, const std::string& version);
    ~CommandLine();

    /// `take` gets the value, and answers whether it is a good one.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                   std::function<bool(const std::string&)> take);
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help, std::string& value);
    void AddFlag(const std::string& name, const std::string& help, bool& value);

    /// Gives an exit code when the program should end here: after printing the help, the version or a complaint.
    std::optional<int> Parse(int argc, const char* const* argv);

private:
    struct Parser;
    std::unique_ptr<Parser> parser;
};

}  // namespace Engine
