/*
 * A Windows program that holds a file as another program may while it works
 * with it, until told to let it go: the other side of the Windows tests that
 * check that nothing is touched while a file is in use
 * (tests/support/LockHolder_windows.cpp).
 *
 *   holdfile.exe HOW PATH
 *
 * HOW is one of
 *   lock              open sharing reading and writing, LockFileEx exclusive over every byte
 *   shared-lock       the same with a shared lock
 *   lock-past-the-end the same, exclusive on one byte far past the end
 *   lock-share-delete open sharing deleting too, exclusive lock over every byte
 *   shared-lock-share-delete  the same with a shared lock
 *   share-none        open with share mode 0: no other open at all
 *   share-read        open letting others only read
 *
 * Prints "held" or "refused ERROR" on one line, then keeps the file until its
 * standard input ends. Status 0, or 2 on bad usage.
 */
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

enum Lock { noLock, exclusiveLock, sharedLock };

int wmain(int argc, wchar_t **argv)
{
    static const struct {
        const wchar_t *name;
        DWORD share;
        enum Lock lock;
        DWORD offset, length;
    } hows[] = {
        {L"lock", FILE_SHARE_READ | FILE_SHARE_WRITE, exclusiveLock, 0, MAXDWORD},
        {L"shared-lock", FILE_SHARE_READ | FILE_SHARE_WRITE, sharedLock, 0, MAXDWORD},
        {L"lock-past-the-end", FILE_SHARE_READ | FILE_SHARE_WRITE, exclusiveLock, 0x7FFFFFFE, 1},
        {L"lock-share-delete", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, exclusiveLock, 0, MAXDWORD},
        {L"shared-lock-share-delete", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, sharedLock, 0, MAXDWORD},
        {L"share-none", 0, noLock, 0, 0},
        {L"share-read", FILE_SHARE_READ, noLock, 0, 0},
    };
    int chosen = -1;
    for (int i = 0; argc == 3 && i < (int)(sizeof hows / sizeof *hows); ++i)
        if (wcscmp(argv[1], hows[i].name) == 0)
            chosen = i;
    if (chosen < 0) {
        fwprintf(stderr, L"usage: holdfile.exe HOW PATH\n");
        return 2;
    }
    const HANDLE file = CreateFileW(argv[2], GENERIC_READ | GENERIC_WRITE, hows[chosen].share, NULL, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, NULL);
    DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    if (!error && hows[chosen].lock != noLock) {
        OVERLAPPED from = {0};
        from.Offset = hows[chosen].offset;
        const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (hows[chosen].lock == exclusiveLock ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        if (!LockFileEx(file, flags, 0, hows[chosen].length, 0, &from))
            error = GetLastError();
    }
    if (error)
        wprintf(L"refused %lu\n", error);
    else
        wprintf(L"held\n");
    fflush(stdout);

    char c;
    DWORD n;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &n, NULL) && n > 0) {
    }
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return 0;
}
