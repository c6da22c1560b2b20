#pragma once
// The MD5 digest of a whole file, as the running-copy search compares them.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CheckMod {

// Files longer than this have no digest (10 MiB, the bound included).
inline constexpr long long kMaxDigestLength = 10485760;

// How HashFile reports a failure to its caller: the number (1, 2, 3 below, or the system's
// error number when the file cannot be opened or read), the source "HashFile" and a description.
struct HashError {
  long number = 0;
  std::wstring source;
  std::wstring description;
};
inline constexpr long kErrorAcquireContext = 1;  // "Failed to acquire cryptographic context"
inline constexpr long kErrorHashData = 2;        // "Can NOT Add this data to the hash"
inline constexpr long kErrorCreateHash = 3;      // "Can NOT Create new MD5 hash"

// The cryptographic provider's context (a verifying one: no key container is looked for or
// created), acquired at its first use and released with its owner. Acquiring costs
// milliseconds, more than hashing a small program, so a search acquires it once for all its
// digests (DigestCache).
class HashProvider;

// Hashes the whole file, blockSize bytes (at least 1) at a time. Returns the number of digest
// bytes put into digest (16), or 0 when the provider gives no value; returns 0 with error
// filled in on a failure, a folder included (a folder has no digest). Everything it opens is
// closed before it returns; the first form also acquires and releases a context of its own.
int HashFile(const std::wstring& path, int blockSize, std::vector<unsigned char>& digest, HashError& error);
int HashFile(const std::wstring& path, int blockSize, std::vector<unsigned char>& digest, HashError& error,
             HashProvider& provider);

// The digest as 32 upper-case hexadecimal digits, or the empty text: for a file of length 0
// or longer than kMaxDigestLength, a folder, a path that does not exist, or any failure.
std::wstring GetFileMD5HashCode(const std::wstring& path, int blockSize);
std::wstring GetFileMD5HashCode(const std::wstring& path, int blockSize, HashProvider& provider);

// How the running-copy search reads a file for its digest: in large pieces, since every read is
// a call into the system (a piece changes how the file is read, never the digest).
inline constexpr int kSearchBlockSize = 65536;

// The digests of one running-copy search, each path hashed once, through one provider context.
// Lives for one search only: files may change between searches.
class DigestCache {
 public:
  DigestCache();
  ~DigestCache();
  DigestCache(const DigestCache&) = delete;
  DigestCache& operator=(const DigestCache&) = delete;

  const std::wstring& Digest(const std::wstring& path);

 private:
  std::unique_ptr<HashProvider> provider_;
  std::map<std::wstring, std::wstring> digests_;
};

}  // namespace CheckMod
