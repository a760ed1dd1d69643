// The layers of src/, bottom to top. A folder may include its own files and those of the
// layers below it, never those above:
//
//   store        the database, its dialects, schema and upgrade steps, files and numbers
//   context      what every screen model is handed and that knows no screen: AppContext,
//                Session, the Prompter and Navigator interfaces, the settings store, the
//                locator, the workstation folder, passwords, the company record, opening
//                the database (includes store only)
//   output       amounts and dates in words, and the other text routines documents share
//   reports      the report engine: the report language, page sinks, the report screen,
//                listings and the catalogue's mechanism; it knows no subsystem's report
//   widgets      the controls the views are made of (store and context only)
//   subsystems   catalogue, stock, finance, maintenance, office (and sales, orders as they
//                come): screen models, services and the bodies of their own reports; they
//                may include one another as long as no two include each other
//   shell        start-up, the main window, its commands and desktop, login, users,
//                configuration, the upgrade window; the only folder that may include every
//                subsystem (and the one that gathers their reports)
//   app          main() and the command line; nothing includes it
//
// A view (a view/ folder) keeps its subsystem's rules and may also include widgets; only
// views, shell's views and app include a view.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// The core library is shared by the windowed program and the command line, and is tested
// without a display: nothing outside view/, widgets/ and app/ may include a Qt Widgets or
// Print Support header.
TEST(Layering, CoreUsesNoWidgetsOrPrintSupport) {
    const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    QSet<QString> forbidden;
    for (const char* module : {"QtWidgets", "QtPrintSupport"}) {
        const QDir dir(headers + QLatin1Char('/') + QLatin1String(module));
        ASSERT_TRUE(dir.exists()) << dir.path().toStdString();
        for (const QString& name : dir.entryList(QDir::Files)) {
            forbidden.insert(name);
            forbidden.insert(QLatin1String(module) + QLatin1Char('/') + name);
        }
        forbidden.insert(QLatin1String(module));
    }

    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"),
                                            QRegularExpression::MultilineOption);
    const QString src = QStringLiteral(TOLV_SOURCE_DIR "/src");
    QStringList offenders;
    QDirIterator files(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(src).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("app/")) || relative.startsWith(QLatin1String("widgets/")) ||
            relative.contains(QLatin1String("/view/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = include.globalMatch(text); it.hasNext();) {
            const QString header = it.next().captured(1);
            if (forbidden.contains(header)) offenders << relative + QStringLiteral(": ") + header;
        }
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

namespace {

struct Include {
    QString file;   // relative to src/
    QString folder; // the file's top folder
    bool view;      // the file is in a view/ folder
    QString header; // as written
};

// Every #include "folder/..." of the program's sources.
QList<Include> projectIncludes() {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([a-z]+)/([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    const QString src = QStringLiteral(TOLV_SOURCE_DIR "/src");
    QList<Include> found;
    QDirIterator files(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(src).relativeFilePath(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = include.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            found.append({relative, relative.section(QLatin1Char('/'), 0, 0),
                          relative.contains(QLatin1String("/view/")),
                          match.captured(1) + QLatin1Char('/') + match.captured(2)});
        }
    }
    return found;
}

// Why `in` may not include its header; empty when it may.
QString brokenRule(const Include& in) {
    const QString to = in.header.section(QLatin1Char('/'), 0, 0);
    const QString& from = in.folder;
    static const QStringList subsystems{QStringLiteral("catalogue"), QStringLiteral("stock"),
                                        QStringLiteral("finance"),   QStringLiteral("maintenance"),
                                        QStringLiteral("office"),    QStringLiteral("sales"),
                                        QStringLiteral("orders")};
    static const QMap<QString, QStringList> lower{
        {QStringLiteral("store"), {}},
        {QStringLiteral("context"), {QStringLiteral("store")}},
        {QStringLiteral("output"), {QStringLiteral("store"), QStringLiteral("context")}},
        {QStringLiteral("reports"),
         {QStringLiteral("store"), QStringLiteral("context"), QStringLiteral("output")}},
        {QStringLiteral("widgets"), {QStringLiteral("store"), QStringLiteral("context")}},
    };
    if (in.header.contains(QLatin1String("/view/")) && !in.view && from != QLatin1String("app"))
        return QStringLiteral("only views and app include a view");
    if (to == from) return {};
    if (to == QLatin1String("widgets") && (in.view || from == QLatin1String("app"))) return {};
    if (to == QLatin1String("app")) return QStringLiteral("nothing but app includes app");
    if (to == QLatin1String("shell") && from != QLatin1String("app"))
        return QStringLiteral("only shell and app include shell");
    if (from == QLatin1String("store")) return QStringLiteral("store includes only store");
    if (lower.contains(from)) {
        if (lower.value(from).contains(to)) return {};
        if (from == QLatin1String("context"))
            return QStringLiteral("context includes only store and context");
        if (from == QLatin1String("reports") && subsystems.contains(to))
            return QStringLiteral("the report engine includes no subsystem");
        return from + QStringLiteral(" includes only ") + lower.value(from).join(QStringLiteral(", "));
    }
    if (to == QLatin1String("widgets")) return QStringLiteral("only views and app include widgets");
    return {};
}

} // namespace

TEST(Layering, EachFolderIncludesOnlyTheLayersBelowIt) {
    QStringList offenders;
    for (const Include& in : projectIncludes()) {
        const QString why = brokenRule(in);
        if (!why.isEmpty())
            offenders << in.file + QStringLiteral(": \"") + in.header + QStringLiteral("\" (") + why +
                             QLatin1Char(')');
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

TEST(Layering, FoldersIncludeEachOtherWithoutCycles) {
    // folder -> folders it includes, with one include that shows the edge
    QMap<QString, QMap<QString, QString>> edges;
    for (const Include& in : projectIncludes()) {
        const QString to = in.header.section(QLatin1Char('/'), 0, 0);
        if (to != in.folder) edges[in.folder].insert(to, in.file + QStringLiteral(" includes ") + in.header);
    }
    QStringList cycles;
    // A depth-first walk from every folder; a folder met again on the current path closes a cycle.
    QStringList path;
    std::function<void(const QString&)> walk = [&](const QString& folder) {
        if (path.contains(folder)) {
            // The cycle from its alphabetically first folder, so each is named once.
            QStringList cycle = path.mid(path.indexOf(folder));
            const auto first = std::min_element(cycle.begin(), cycle.end());
            std::rotate(cycle.begin(), first, cycle.end());
            QStringList shown;
            for (int i = 0; i < cycle.size(); ++i)
                shown << edges[cycle[i]].value(cycle[(i + 1) % cycle.size()]);
            cycles << shown.join(QStringLiteral("; "));
            return;
        }
        path << folder;
        for (auto it = edges[folder].cbegin(); it != edges[folder].cend(); ++it)
            walk(it.key());
        path.removeLast();
    };
    for (const QString& folder : edges.keys())
        walk(folder);
    cycles.removeDuplicates();
    EXPECT_TRUE(cycles.isEmpty()) << cycles.join(QLatin1Char('\n')).toStdString();
}
