#pragma once
// The stand-in's schema and its demo data set.

#include "standin/core/database.h"

#include <QStringList>

namespace standin {

void createSchema(Database &db);
bool isEmpty(Database &db);

struct SeedOptions
{
    int stockCount = 3000;
};

// Fills an empty database with the demo catalogue, accounts, baskets, orders,
// statements, documents and pictures. Deterministic for a given stock count.
void seedDemo(Database &db, const SeedOptions &options = {});

// Registers a machine id for a user (by user name); throws MethodError for an unknown user.
void registerMachine(Database &db, const QString &machineId, const QString &user);

} // namespace standin
