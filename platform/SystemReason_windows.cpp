/*
 * Maps Win32 error codes, as GetLastError returns them, to the same Spanish phrases used for errno
 * codes, with several codes sharing each phrase (four not-found codes, two disk-full codes, four
 * disk I/O codes). ERROR_INVALID_NAME has a phrase of its own. Any other code gets a numbered
 * message followed by the system's text, which windowsText fetches from FormatMessageW in whatever
 * language Windows chooses. lastSystemError reads GetLastError, so it must be called before any
 * other API call in the same thread can reset it.
 */
#include "platform/SystemReason.h"

#include "platform/WindowsErrors.h"

#include <QCoreApplication>

#include <windows.h>

namespace {
// The system's own text for `error`, in whatever language Windows speaks.
QString windowsText(int error)
{
    // FormatMessageW allocates the buffer itself and stores its address here, which is why the
    // pointer's own address is passed in, cast to wchar_t*.
    wchar_t *text = nullptr;
    // IGNORE_INSERTS leaves %1-style placeholders in the system text as they are, since no
    // arguments are passed; language 0 lets Windows pick the language.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, DWORD(error), 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    // A length of 0 means no text was found, so the fallback message ends in empty parentheses;
    // trimmed drops the line break that system messages end with.
    const QString result = length ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
    // The buffer came from FormatMessageW's own allocation, and LocalFree is the call that
    // releases it.
    LocalFree(text);
    return result;
}
} // namespace

QString systemReason(int error)
{
    switch (error) {
    // Missing file, missing folder, missing drive and missing network path all read as one thing
    // to the user.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return QCoreApplication::translate("SystemReason", "no existe el archivo o la carpeta");
    case ERROR_ACCESS_DENIED:
        return QCoreApplication::translate("SystemReason", "no hay permiso para acceder al archivo o a su carpeta");
    // A named constant from WindowsErrors.h, used like the system's own codes.
    case kErrorDirectoryNotSupported:
        return QCoreApplication::translate("SystemReason", "es una carpeta, no un archivo");
    case ERROR_DIRECTORY:
        return QCoreApplication::translate("SystemReason", "una parte de la ruta no es una carpeta");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return QCoreApplication::translate("SystemReason", "el disco está lleno");
    // Also from WindowsErrors.h; it shares the per-user quota phrase.
    case kErrorDiskQuotaExceeded:
        return QCoreApplication::translate("SystemReason",
                                           "se ha agotado el espacio de disco permitido a este usuario");
    case ERROR_FILE_TOO_LARGE:
        return QCoreApplication::translate("SystemReason", "el archivo supera el tamaño máximo permitido");
    case ERROR_WRITE_PROTECT:
        return QCoreApplication::translate("SystemReason", "el disco es de solo lectura");
    // A file held open or locked by another process reads as "in use".
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
        return QCoreApplication::translate("SystemReason", "el archivo está en uso por otro programa");
    case ERROR_FILENAME_EXCED_RANGE:
        return QCoreApplication::translate("SystemReason", "la ruta del archivo es demasiado larga");
    case ERROR_INVALID_NAME:
        return QCoreApplication::translate("SystemReason", "el nombre del archivo o de la carpeta no es válido");
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
        return QCoreApplication::translate("SystemReason", "error de lectura o escritura en el disco");
    case ERROR_TOO_MANY_OPEN_FILES:
        return QCoreApplication::translate("SystemReason", "hay demasiados archivos abiertos");
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return QCoreApplication::translate("SystemReason", "falta memoria");
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return QCoreApplication::translate("SystemReason", "ya existe un archivo con ese nombre");
    // Both codes mean the operation itself cannot be done on this file.
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return QCoreApplication::translate("SystemReason", "el sistema no admite la operación sobre este archivo");
    default:
        break;
    }
    // The system's text is in whatever language Windows speaks; ours comes first.
    return QCoreApplication::translate("SystemReason", "error del sistema %1 (%2)").arg(error).arg(windowsText(error));
}

// GetLastError returns a DWORD; the int cast matches the code type that systemReason takes.
int lastSystemError() { return int(GetLastError()); }
