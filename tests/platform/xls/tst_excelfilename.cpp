#include "platform/xls/xlswriter.h"

#include <gtest/gtest.h>

namespace {

TEST(ExcelFileName, ExtensionIsReplacedOrAppended)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/home/bayi/sepet", "/home/bayi/sepet.xls"},
        {"/home/bayi/sepet.xlsx", "/home/bayi/sepet.xls"},
        {"/home/bayi/sepet.xls", "/home/bayi/sepet.xls"},
        {"/home/bayi/sepet.XLS", "/home/bayi/sepet.xls"},
        {"/home/bayi/sepet.csv", "/home/bayi/sepet.xls"},
        {"/home/bayi/ekstre.2024.ocak", "/home/bayi/ekstre.2024.xls"},
        {"/home/bayi/sepet.", "/home/bayi/sepet.xls"},
        {"/home/bayi.v2/sepet", "/home/bayi.v2/sepet.xls"}, // a dot in a folder name is no extension
        {"/home/bayi/.gizli", "/home/bayi/.gizli.xls"},     // nor is the dot of a hidden file
        {"/home/bayi/Sipariş Ayrıntısı", "/home/bayi/Sipariş Ayrıntısı.xls"},
        {"sepet", "sepet.xls"},
        {"", ""},
        {"/home/bayi/", ""},
    };
    for (const auto &[chosen, expected] : cases)
        EXPECT_EQ(excelFileName(QString::fromUtf8(chosen)), QString::fromUtf8(expected)) << chosen;
}

} // namespace
