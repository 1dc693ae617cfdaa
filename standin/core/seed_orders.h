#pragma once
// Demo data of the statements beyond the trade that seed.cpp writes.
#include "standin/core/database.h"

namespace standin {

// The last demo account has paid all it owed: its statement ends with a virtual-POS collection that brings
// the balance to exactly zero.
void seedSettledStatement(Database &db);

} // namespace standin
