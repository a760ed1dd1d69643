#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

namespace store {

class Database;

// What the schema upgrade needs from outside the database.
struct UpgradeInputs {
    QString workstationFolder; // TipoDoc.con, CentroCustos.con and Cupom.cfg live here
    QString adminPasswordHash; // the administrator password kept by the old locator, hashed; empty if none
    QString workingDate;       // dd/mm/yyyy; purchase-price history rows written by the upgrade take it
    std::function<void(const QString&)> progress; // texts for the status line
};

// One upgrade step at work: the database, the inputs, which of the step's statements
// succeeded, and the small operations the conversions are made of. Every operation
// catches its own failure (logged), so a conversion over a missing table changes nothing.
class UpgradeContext {
public:
    using Values = QList<QPair<QString, QVariant>>;

    UpgradeContext(Database& db, const UpgradeInputs& inputs, int step)
        : db(db), inputs(inputs), step(step) {}

    Database& db;
    const UpgradeInputs& inputs;
    const int step;
    QList<bool> statementOk; // one per statement of the step, in order

    void progress(const QString& text) const;
    // Runs one statement; -1 when it failed (logged), else the rows affected.
    int exec(const QString& sql, const QVariantList& params = {});
    // Gives every row of the table the values for the columns that have none yet: the
    // columns a step has just added. A second run finds them filled and changes nothing.
    void init(const QString& table, const Values& values);
    void log(const QString& text) const;
};

} // namespace store
