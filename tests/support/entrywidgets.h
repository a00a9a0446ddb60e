// The entry row's controls, found by their object names, for tests that type into them and read them.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "entry/entryrow.h"
#include "entry/timecodeedit.h"
#include "tests/support/findnamed.h"

struct EntryWidgets {
    // `root` holds the row; other windows under it may use the same names for their own controls.
    explicit EntryWidgets(const QObject *root)
        : row(findNamed<EntryRow>(root, "Panel1")), firstField(findNamed<TimecodeEdit>(row, "MaskEdit1")),
          secondField(findNamed<TimecodeEdit>(row, "MaskEdit2")),
          resultField(findNamed<TimecodeEdit>(row, "MaskEdit3")),
          percentField(findNamed<QLineEdit>(row, "MaskEdit4")), frameIn(findNamed<QLineEdit>(row, "FrameIn")),
          frameOut(findNamed<QLineEdit>(row, "FrameOut")), frameDur(findNamed<QLineEdit>(row, "FrameDur")),
          operatorBox(findNamed<QComboBox>(row, "OperandCombo")),
          firstCaption(findNamed<QLabel>(row, "Label1")), secondCaption(findNamed<QLabel>(row, "Label2")),
          resultCaption(findNamed<QLabel>(row, "Label4"))
    {
    }

    EntryRow *row;
    TimecodeEdit *firstField;
    TimecodeEdit *secondField;
    TimecodeEdit *resultField;
    QLineEdit *percentField;
    QLineEdit *frameIn;
    QLineEdit *frameOut;
    QLineEdit *frameDur;
    QComboBox *operatorBox;
    QLabel *firstCaption;
    QLabel *secondCaption;
    QLabel *resultCaption;
};
