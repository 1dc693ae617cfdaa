// The search box: the letter mapping of typed characters and the upper case of what the user enters.
#include "ui/stock/aramakutusu.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

TEST(AramaHarfi, TurkishLettersBecomeTheirPlainLettersAndEverythingElseStays)
{
    const struct
    {
        char16_t yazilan;
        char16_t olan;
    } durumlar[] = {
        {u'ğ', u'g'}, {u'ü', u'u'}, {u'ş', u's'}, {u'ö', u'o'}, {u'ç', u'c'},   {u'Ğ', u'G'},   {u'Ü', u'U'},
        {u'Ş', u'S'}, {u'İ', u'I'}, {u'Ö', u'O'}, {u'Ç', u'C'}, {u'ı', u'I'},   {u'i', u'i'},   {u'I', u'I'},
        {u'a', u'a'}, {u'7', u'7'}, {u' ', u' '}, {u'é', u'é'}, {u'\r', u'\r'}, {u'\t', u'\t'},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(zi::ui::AramaHarfi(QChar(d.yazilan)), QChar(d.olan)) << int(d.yazilan);
}

TEST(AramaKutusu, WhatTheUserPastesIsTurnedToCapitalsAndTextSetByTheProgramStays)
{
    QLineEdit kutu;
    zi::ui::BuyukHarfYap(kutu);
    QApplication::clipboard()->setText(QStringLiteral("şaft ıslak"));
    kutu.paste();
    EXPECT_EQ(kutu.text(), QStringLiteral("ŞAFT ISLAK")) << "pasted text is not mapped";
    kutu.setText(QStringLiteral("#kampanya#"));
    EXPECT_EQ(kutu.text(), QStringLiteral("#kampanya#"));
}

} // namespace
