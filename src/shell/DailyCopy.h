#pragma once

#include <QDate>
#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// The copy of the shop's database made every time the program closes: BackupTolv/Estoque
// + yyyymmdd + ".db" in the workstation folder, one per day. It is the checked consistent
// copy of store::DatabaseCopy, so a copy is never half written. On an SQLite database the
// day's last run replaces the earlier ones; a workstation on a server database copies the
// whole server, which takes a while, so it makes the day's copy once and leaves it. Copies
// older than the last 30 days are removed (only the daily copies, nothing else in the
// folder). A failure only goes to the log: closing the program never stops on it.
class DailyCopy {
public:
    static constexpr int daysKept = 30;

    explicit DailyCopy(context::AppContext& ctx) : ctx_(ctx) {}

    // The day's copy; the folder is created when missing.
    QString filePath(const QDate& day) const;
    // True when the day's copy is there (written now, or earlier today on a server database).
    bool run(const QDate& day = QDate::currentDate());
    // Removes the daily copies older than the last `daysKept` days before `day`.
    void removeOld(const QDate& day) const;

private:
    context::AppContext& ctx_;
};

} // namespace shell
