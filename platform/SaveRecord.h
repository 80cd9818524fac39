// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FileId&, const FileId&) = default;
};

// What a save that may be cut short has under way, kept in the state folder
// until it is done, so that the next start can put it right.
struct SaveRecord {
  std::string target;
  // A replace: the name the new file has between its link and its rename.
  std::string temporary;
  // Written in place: the copy of the old content, and the name it is made
  // under where the system has no nameless files.
  std::string copy;
  std::string part;
  // Written in place: the target.
  FileId file;
  // Once the new content is whole and synced: the file that holds it.
  std::optional<FileId> written;
};

// Each field as its name, its length and its bytes, so that any name survives.
std::string EncodeRecord(const SaveRecord& record);
// What the record gets at its end when the new content is whole.
std::string WrittenMark(FileId file);
// Nothing for bytes that are no record; a mark cut short counts as none.
std::optional<SaveRecord> DecodeRecord(std::string_view bytes);

// Where records and copies are kept: $XDG_STATE_HOME/cliquen, by default
// ~/.local/state/cliquen; empty when there is no home.
std::string StateFolder();
// Names of records start so; their names while being made end in PartEnding.
inline constexpr std::string_view RecordPrefix = "save-";
inline constexpr std::string_view PartEnding = ".part";

}  // namespace platform
