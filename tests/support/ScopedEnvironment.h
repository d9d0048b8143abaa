#pragma once
// Environment variables changed for one test: every variable it touches is put back as it was
// (value or absence) when it goes, so one test's locale cannot leak into the next.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    // Unsets each named variable for the test's lifetime.
    explicit ScopedEnvironment(std::initializer_list<const char*> cleared);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // nullptr unsets.
    void set(const std::string& name, const char* value);
    void unset(const std::string& name) { set(name, nullptr); }
    // The variables the system's message locale is read from, in the order they are looked at.
    void setLocale(const char* lcAll, const char* lcMessages, const char* lang);

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace testing_support
