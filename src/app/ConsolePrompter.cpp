/*
 * Implements the terminal prompter. Messages go to stdout, or to stderr for critical and warning
 * icons. Questions, inputs and passwords each read one line from stdin, and answer No or nullopt
 * when stdin is not a terminal. Every title argument is ignored.
 */
#include "app/ConsolePrompter.h"

#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace app {

namespace {

// Returns nullopt only at end of input (a null line), so an empty line typed by the user stays
// distinct from a closed stdin.
std::optional<QString> readLine() {
    QTextStream in(stdin);
    QString line = in.readLine();
    if (line.isNull()) return std::nullopt;
    return line;
}

} // namespace

void ConsolePrompter::message(const QString& text, Icon icon, const QString&) {
    const bool problem = icon == Icon::Critical || icon == Icon::Warning;
    QTextStream out(problem ? stderr : stdout);
    out << text << Qt::endl;
}

bool ConsolePrompter::question(const QString& text, bool defaultNo, const QString&) {
    QTextStream out(stdout);
    // Nobody at the keyboard: nothing is agreed to on the user's behalf.
    if (!isatty(STDIN_FILENO)) {
        out << text << " Não" << Qt::endl;
        return false;
    }
    out << text << (defaultNo ? " (s/N) " : " (S/n) ") << Qt::flush;
    const auto line = readLine();
    // Enter alone or end of input takes the default, so with defaultNo true the answer is false.
    // Otherwise any answer starting with s or S, such as "sim", counts as yes.
    if (!line || line->trimmed().isEmpty()) return !defaultNo;
    return line->trimmed().startsWith(QLatin1Char('s'), Qt::CaseInsensitive);
}

std::optional<QString> ConsolePrompter::input(const QString& prompt, const QString&, const QString& initial) {
    if (!isatty(STDIN_FILENO)) return std::nullopt;
    QTextStream out(stdout);
    out << prompt;
    if (!initial.isEmpty()) out << " [" << initial << "]";
    out << ' ' << Qt::flush;
    auto line = readLine();
    // An empty line keeps the suggested value, while end of input still gives nullopt.
    if (line && line->isEmpty()) return initial;
    return line;
}

std::optional<QString> ConsolePrompter::password(const QString& prompt, const QString&) {
    if (!isatty(STDIN_FILENO)) return std::nullopt;
    QTextStream out(stdout);
    out << prompt << ' ' << Qt::flush;
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    termios hidden = saved;
    // Only echo is turned off, so line editing still works. The saved settings are put back right
    // after the read, even when it hit end of input, and the newline is printed because Enter was
    // not echoed.
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    const auto line = readLine();
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    out << Qt::endl;
    return line;
}

} // namespace app
