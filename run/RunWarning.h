#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One thing a finished run warns of. The kind and its figures are what
// scripts and code go by; the text, in the interface's language, is only
// for people to read.
struct RunWarning {
    QString kind;        // a fixed name, as the command line's JSON gives it ("otroCentro")
    QJsonObject figures; // what it speaks of, by name
    QString text;        // what the user reads, saying what to do

    // The texts, in order, as the window and the log show them.
    static QStringList texts(const QList<RunWarning> &warnings);
    // Each warning as its kind and figures, for scripts.
    static QJsonArray json(const QList<RunWarning> &warnings);
};
