#pragma once

namespace shell {

// A screen model that opens another screen (a picker, the administrator guard, the report
// screen) asks the Navigator, which returns that screen's typed result. The windowed
// program opens the real view modally; tests return scripted results. Each screen adds
// its own open method here as it is built.
class Navigator {
public:
    virtual ~Navigator() = default;
};

} // namespace shell
