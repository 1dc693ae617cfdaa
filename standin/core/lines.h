#pragma once
// Tables of basket lines and order lines, with the amounts worked out the same
// way for both (gross, cascaded discounts, net, VAT).

#include "standin/core/database.h"

namespace standin {

Table basketTable(Database &db, int carino);
// Order lines of the given filter ("WHERE ..." on siparis p, siparis_satir l), in order.
Table orderLineTable(Database &db, const QString &where, const std::vector<QVariant> &params);

} // namespace standin
