#pragma once
// The folders the client reads and writes.
#include <QString>

// The user's documents folder without a trailing separator; empty when it cannot be determined.
QString BelgelerKlasoruAl();
// The user's configuration folder + "/ziruririzo", created when missing.
QString VeriKlasoruAl();
