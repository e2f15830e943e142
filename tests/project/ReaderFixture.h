#pragma once

#include "../mainwindow/ShellFixture.h"
#include "PowerViewSections.h"

#include "app/MsgWindow.h"
#include "platform/EventYield.h"
#include "project/ProjectLayer.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

// A fresh main window for the project reader, its neighbours' operations recorded by name.
class ReaderFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        EventYield::setEnabled(false);
    }

    // The names of the sections the PowerView list holds.
    QStringList sectionNames() const { return PowerViewSections::namesIn(*window->PVListbox); }

    // A current-layout body: nineteen sections, the given ones replacing the empty defaults.
    static QStringList body(std::initializer_list<std::pair<int, QString>> sections)
    {
        QStringList fields(19);
        fields[1] = QStringLiteral("0");
        fields[2] = QStringLiteral("0");
        fields[3] = QStringLiteral("-1");
        fields[4] = QStringLiteral("1");
        fields[5] = QStringLiteral("1\t1\t1\t1\t1\t1");
        fields[17] = QStringLiteral("100%\t1\t1\t253227192\t3\t0\t1\t0\t0\t0\t0\t0\t0.75\t0.75\t");
        for (const auto& [n, text] : sections)
            fields[n - 1] = text;
        return fields;
    }

    // One step row as the writer lays it out: twelve cells, each followed by a Tab.
    static QString stepCells(const QString& label, const QString& title = {}, const QString& content = {},
                             const QString& notes = {})
    {
        QStringList cells(12);
        cells[0] = label;
        cells[1] = title;
        cells[3] = content;
        cells[8] = notes;
        cells[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
        return cells.join(QLatin1Char('\t')) + QLatin1Char('\t');
    }
};

// A reader fixture with the project layer bound, for opening whole files: every message box takes its
// first button, and its title and explanation are kept in told as "title / explanation", its icon in
// toldIcons.
class OpeningFixture : public ReaderFixture
{
protected:
    void SetUp() override
    {
        ProjectLayer::install();
        ReaderFixture::SetUp();
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            told << box.TitleText->text() + QStringLiteral(" / ") + box.ExplanationText->text();
            toldIcons << box.icon;
            box.Button1->click();
        });
    }

    void TearDown() override
    {
        MsgWindow::setModalRunner({});
        ReaderFixture::TearDown();
    }

    QStringList told;
    QStringList toldIcons;
};
