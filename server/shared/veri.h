#pragma once
// Tests and formats on the screens' in-memory datasets. A null dataset stands for one that is not open,
// as does a dataset without fields.
namespace zi::dataset {
class Dataset;
}

// True when the dataset is open and holds at least one row.
bool VeriVarmi(const zi::dataset::Dataset *veri);

// True when a row has the value 1 in its field "SEC"; that row is then current. Without such a row the
// cursor ends past the last row; a dataset without data is not moved. A null "SEC" is not selected.
bool SeciliVarmi(zi::dataset::Dataset *veri);

// Gives every floating-point field the display format "#,###,##0.00".
void FloatAlanlariBicimle(zi::dataset::Dataset &veri);
