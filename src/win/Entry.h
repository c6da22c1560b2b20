#pragma once
// One directory entry, opened as itself: the program's one way to open a file or folder that it
// reads or changes on a drive. A link, junction or mount point is opened as the link, never as
// what it leads to, so that a change made through the handle (attributes, access rights,
// deletion) stays with the entry the user sees and cannot reach another file or drive.
#include <windows.h>

#include <string>

#include "win/Handle.h"

namespace win {

class Entry {
 public:
  Entry() = default;

  // Opens the entry that path names on its own drive or share (win::EntryPath: a path as written,
  // resolved on its root, or a verbatim path taken as written), with access plus the right to
  // read its attributes, sharing everything. Empty when path names no entry, nothing is there,
  // access is refused, or the handle is not the entry itself: where links cannot be opened as
  // themselves (Wine opens a Unix symbolic link's target), such an entry stays shut
  // (Failure() is then kLinkLedElsewhere).
  static Entry Open(const std::wstring& path, DWORD access);

  static constexpr DWORD kLinkLedElsewhere = ERROR_CANT_ACCESS_FILE;

  explicit operator bool() const { return static_cast<bool>(handle_); }
  HANDLE get() const { return handle_.get(); }
  DWORD Failure() const { return failure_; }  // why Open left it empty; 0 when open

  DWORD Attributes() const { return attributes_; }  // as read through the handle when it opened
  bool IsFolder() const { return (attributes_ & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  bool IsLink() const { return (attributes_ & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

  // Sets the entry's attributes; 0 or FILE_ATTRIBUTE_NORMAL clears them all. Times stay. Needs
  // FILE_WRITE_ATTRIBUTES, which another program holding the file open cannot deny.
  bool SetAttributes(DWORD attributes);

  // Deletes the entry through a second handle to the same file, asked of this handle and not of
  // a path, so nothing can take the entry's place in between. On success the entry is closed
  // and goes (a folder must be empty); on failure (a program holds the file without delete
  // sharing, a read-only file, a folder that is not empty) it stays, open and unchanged.
  bool Delete();

  // For a folder: makes a new, empty file of this name (no separators) inside it, through the
  // folder's handle: inside this very folder even if it has been moved or replaced by a link
  // since it was opened, and never over an existing file or through a link of that name.
  // Reserved device names are plain names here. False when the file could not be made.
  bool CreateFileInside(const std::wstring& name) const;

  void Close() { handle_.reset(); }

 private:
  FileHandle handle_;
  DWORD attributes_ = 0;
  DWORD failure_ = 0;
};

}  // namespace win
