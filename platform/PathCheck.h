#pragma once

#include <QString>

// Whether a path the user names leads to what a command needs, found before
// the run so that the message names the real cause: a path too long for the
// system is not a missing file.
enum class PathKind { File, Folder };

struct PathProblem {
    enum class Kind { None, Missing, TooLong, IsFolder, NotFolder, NoAccess, TooManyLinks, Other };
    Kind kind = Kind::None;
    int systemError = 0; // the system's own code, for Other

    explicit operator bool() const { return kind != Kind::None; }
};

// None when the path leads to an existing file (readable) or folder, as
// wanted; IsFolder for a folder where a file is wanted, NotFolder for a file
// where a folder is wanted.
PathProblem pathProblem(const QString &localPath, PathKind kind);

// The cause in Spanish words of our own, whatever the machine's language;
// one we have no words for in the system's.
QString pathProblemText(const PathProblem &problem);
