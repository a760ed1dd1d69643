#pragma once

namespace store {

enum class Backend { Sqlite, MariaDb };

} // namespace store
