#pragma once

#include <QDate>
#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// The copy of the shop's database made every time the program closes: BackupTolv/Estoque
// + yyyymmdd + ".db" in the workstation folder, one per day, the day's last run replacing
// the earlier ones. It is a consistent copy of the open database (VACUUM INTO a temporary
// file, then renamed over the day's copy), so a copy is never half written. A server
// database is backed up on its server, not here. A failure only goes to the log: closing
// the program never stops on it.
class DailyCopy {
public:
    explicit DailyCopy(context::AppContext& ctx) : ctx_(ctx) {}

    // The day's copy; the folder is created when missing.
    QString filePath(const QDate& day) const;
    // True when the copy was written.
    bool run(const QDate& day = QDate::currentDate());

private:
    context::AppContext& ctx_;
};

} // namespace shell
