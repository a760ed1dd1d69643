/*
 * Collects bound values and writes them through multi-row INSERT statements via Database::exec.
 * The constructor fixes the row tuple, the number of marks per row and the number of rows per
 * statement, and prebuilds the full-size statement. add() flushes each time exactly one full batch
 * has gathered, and flush() writes the rest in a shorter statement.
 */
#include "store/InsertBatch.h"

#include "store/Database.h"

#include <algorithm>

namespace store {

InsertBatch::InsertBatch(Database& db, const QString& table, const QStringList& columns, const QString& row,
                         int maxRows, int maxValues)
    : db_(db),
      head_(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
            QStringLiteral(") VALUES ")),
      row_(row.isEmpty() ? QLatin1Char('(') +
                               QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                               QLatin1Char(')')
                         : row),
      width_(std::max<int>(1, int(row_.count(QLatin1Char('?'))))),
      perStatement_(std::clamp(maxValues / width_, 1, std::max(maxRows, 1))),
      full_(statement(perStatement_)) {
    values_.reserve(perStatement_ * width_);
}

QString InsertBatch::statement(int rows) const {
    return head_ + QStringList(rows, row_).join(QStringLiteral(", "));
}

void InsertBatch::add(const QVariant& value) {
    values_ << value;
    // Flushes only at exactly one full statement's worth of values, so full_ is the text used most
    // often.
    if (values_.size() == qsizetype(perStatement_) * width_) flush();
}

void InsertBatch::flush() {
    const int rows = pendingRows();
    if (rows == 0) return;
    // A short final batch builds its statement with exactly the pending row count.
    db_.exec(rows == perStatement_ ? full_ : statement(rows), values_);
    values_.clear();
    written_ += rows;
}

} // namespace store
