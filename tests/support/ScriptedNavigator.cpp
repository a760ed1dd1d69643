/*
 * Plays the program's screens from scripted queues. Each call appends the screen's name to opened_
 * before answering, so tests can check the order of screens shown. Yes/no screens and the typed
 * second password fail hard when the script runs out or names a different screen. Other screens
 * fall back to a default answer, and the last report, preview, list rows or imported lines are
 * kept for inspection.
 */
#include "support/ScriptedNavigator.h"

#include "reports/ListDocument.h"

#include <stdexcept>

namespace testing_support {

// The name is recorded before the check, so a screen that throws still shows in opened(). Answers
// are taken strictly in order: the front one must name this very screen.
bool ScriptedNavigator::next(const QString& screen) {
    opened_ << screen;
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

// Draws from texts_, a queue separate from the yes/no answers, so the two scripts never consume
// each other's entries.
QString ScriptedNavigator::infoSenha2() {
    opened_ << QStringLiteral("InfoSenha2");
    if (texts_.empty()) throw std::logic_error("unexpected screen: InfoSenha2");
    QString text = texts_.front();
    texts_.pop_front();
    return text;
}

// Only the front entry is looked at. A scripted answer for a different screen stays queued, and
// this screen gets "OK".
QString ScriptedNavigator::openScreen(const QString& screen) {
    opened_ << screen;
    if (!screens_.empty() && screens_.front().first == screen) {
        const QString result = screens_.front().second;
        screens_.pop_front();
        return result;
    }
    return QStringLiteral("OK");
}

void ScriptedNavigator::openReport(const QString& code, const QVariantMap& params) {
    opened_ << QStringLiteral("Relatorios:") + code;
    lastReportParams_ = params;
}

void ScriptedNavigator::openTextPreview(const sales::TextPreview& preview) {
    opened_ << QStringLiteral("TxtRel");
    lastTextPreview_ = preview;
}

QStringList ScriptedNavigator::openList(const reports::ListDocument& list) {
    opened_ << QStringLiteral("LstRel:") + list.titulo;
    lastListRows_.clear();
    for (int i = 0; i < list.rows().size(); ++i)
        lastListRows_ << list.texts(i);
    int choice = -1;
    if (!listChoices_.empty()) {
        choice = listChoices_.front();
        listChoices_.pop_front();
    }
    // A choice of -1, a missing choice or a row past the end all answer {"ESC"}. For example,
    // chooseListRow(5) on a three-row list behaves like Esc.
    if (choice < 0 || choice >= lastListRows_.size()) return {QStringLiteral("ESC")};
    return lastListRows_[choice];
}

QString ScriptedNavigator::openSaidasImportacao(const QList<sales::ImportedLine>& lines) {
    opened_ << QStringLiteral("Saidas:IMPORTACAO");
    importedLines_ = lines;
    return exitScreenResult;
}

QString ScriptedNavigator::listaProd() {
    opened_ << QStringLiteral("ListaProd");
    // With no product scripted, an empty code stands for closing the list without a choice.
    if (products_.empty()) return {};
    QString code = products_.front();
    products_.pop_front();
    return code;
}

} // namespace testing_support
