#pragma once
// One directory entry, opened as itself. A link, junction or mount point is opened as the link,
// never as what it leads to, so that a change made through the handle (attributes, access
// rights, deletion) stays with the entry the user sees and cannot reach another file or drive.
#include <windows.h>

#include <string>

#include "win/Handle.h"

namespace win {

class Entry {
 public:
  // Opens the entry that verbatimPath ("\\?\..." from win::Verbatim) names, with access plus the
  // right to read its attributes, sharing everything. Empty when nothing is there, access is
  // refused, or the system opened another entry than the one named: where links cannot be
  // opened as themselves (Wine opens a Unix symbolic link's target), such an entry stays shut.
  static Entry Open(const std::wstring& verbatimPath, DWORD access);

  explicit operator bool() const { return static_cast<bool>(handle_); }
  HANDLE get() const { return handle_.get(); }

  DWORD Attributes() const { return attributes_; }  // as read through the handle when it opened
  bool IsFolder() const { return (attributes_ & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  bool IsLink() const { return (attributes_ & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

  // Sets the entry's attributes; 0 or FILE_ATTRIBUTE_NORMAL clears them all. Times stay.
  bool SetAttributes(DWORD attributes);
  // Asks for the entry to be deleted; it goes when the handle closes. A folder must be empty.
  // Needs DELETE access.
  bool MarkForDeletion();
  void Close() { handle_.reset(); }

 private:
  FileHandle handle_;
  DWORD attributes_ = 0;
};

}  // namespace win
