#pragma once

#include <initializer_list>
#include <string>

/// A system library that the program opens only when it first needs it, rather than at its start. A run that never
/// reaches for the network, say, then never maps the network's libraries and those they bring along.
namespace Engine {

class SharedLibrary {
public:
    /// Opens the first of these file names that the system finds, and keeps it open until the process ends.
    /// Throws std::runtime_error, naming them, when it finds none.
    explicit SharedLibrary(std::initializer_list<const char*> names);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// The function of this name, of the type that the library's header gives it:
    /// `library.Find<decltype(&curl_easy_init)>("curl_easy_init")`. The header's declaration only lends its type, and
    /// within decltype it is never referenced: a reference to it, which only optimisation would remove, would need the
    /// library at link time. Throws std::runtime_error when the library has no such function.
    template <class Function>
    Function Find(const char* name) const {
        return reinterpret_cast<Function>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string name;
    void* handle = nullptr;
};

}  // namespace Engine
