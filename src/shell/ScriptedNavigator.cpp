/*
 * A Navigator for tests. Each open records the screen's name in opened_ and answers from queues
 * filled beforehand. Boolean screens must match the head of booleans_ in order, InfoSenha2 takes
 * the next queued text, and openScreen answers "OK" when the head of screens_ is another screen or
 * the queue is empty.
 */
#include "shell/ScriptedNavigator.h"

#include <stdexcept>

namespace shell {

bool ScriptedNavigator::next(const QString& screen) {
    opened_ << screen;
    // An empty queue or another screen at its head means the test expected a different order, so
    // it throws instead of guessing an answer.
    if (booleans_.empty() || booleans_.front().screen != screen)
        throw std::logic_error("unexpected screen: " + screen.toStdString());
    const bool result = booleans_.front().result;
    booleans_.pop_front();
    return result;
}

bool ScriptedNavigator::permissao() {
    return next(QStringLiteral("Permissao"));
}

bool ScriptedNavigator::informaVendedor() {
    return next(QStringLiteral("InformaVendedor"));
}

bool ScriptedNavigator::infoSenha(const QString&) {
    return next(QStringLiteral("InfoSenha"));
}

QString ScriptedNavigator::infoSenha2() {
    opened_ << QStringLiteral("InfoSenha2");
    if (texts_.empty()) throw std::logic_error("unexpected screen: InfoSenha2");
    QString text = texts_.front();
    texts_.pop_front();
    return text;
}

QString ScriptedNavigator::openScreen(const QString& screen) {
    opened_ << screen;
    if (!screens_.empty() && screens_.front().first == screen) {
        const QString result = screens_.front().second;
        screens_.pop_front();
        return result;
    }
    return QStringLiteral("OK");
}

} // namespace shell
