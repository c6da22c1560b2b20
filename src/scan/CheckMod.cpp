/*
 * Computes the MD5 digest of a file through the system's CryptoAPI. HashFile opens the entry,
 * rejects folders, reads the file's size and then hashes exactly that many bytes, block by block,
 * through a hash created from a HashProvider context. GetFileMD5HashCode first filters by length,
 * calls HashFile and writes the digest as hexadecimal text. DigestCache keeps one HashProvider for
 * its whole life and stores each path's text, so every path is hashed at most once.
 */
#include "scan/CheckMod.h"

#include <windows.h>
#include <wincrypt.h>

#include "scan/FileQueries.h"
#include "win/CryptHandle.h"
#include "win/Entry.h"

namespace CheckMod {

// context_ stays empty when acquiring fails, so the next Context call tries again.
class HashProvider {
 public:
  // The context; 0 when it cannot be acquired (then it is tried again at the next call).
  HCRYPTPROV Context();

 private:
  win::CryptContext context_;
};

namespace {

// ERROR_DIRECTORY_NOT_SUPPORTED, "An operation is not supported on a directory" (missing from
// some headers).
constexpr DWORD kErrorDirectoryNotSupported = 336;

HashError Raise(long number, const std::wstring& description) { return {number, L"HashFile", description}; }

// FormatMessageW allocates the text, which is freed with LocalFree. The trailing CR and LF are
// stripped. An unknown code gives an empty description.
HashError RaiseSystemError(DWORD code) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring description = text ? text : L"";
  if (text) LocalFree(text);
  while (!description.empty() && (description.back() == L'\n' || description.back() == L'\r'))
    description.pop_back();
  return Raise(static_cast<long>(code), description);
}

}  // namespace

HCRYPTPROV HashProvider::Context() {
  // The result of CryptAcquireContextW is not checked here: a failure leaves context_ empty, and
  // get() then returns 0, which HashFile reports as kErrorAcquireContext.
  if (!context_) CryptAcquireContextW(context_.put(), nullptr, MS_DEF_PROV_W, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT);
  return context_.get();
}

int HashFile(const std::wstring& path, int blockSize, std::vector<unsigned char>& digest, HashError& error) {
  HashProvider provider;
  return HashFile(path, blockSize, digest, error, provider);
}

int HashFile(const std::wstring& path, int blockSize, std::vector<unsigned char>& digest, HashError& error,
             HashProvider& provider) {
  error = {};
  // A blockSize of zero or below is rejected before anything is opened.
  if (blockSize < 1) {
    error = RaiseSystemError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Read only, and let others keep reading, writing or deleting: the executable of a running
  // program must be readable. The entry itself is read: a link is not followed to another file.
  const win::Entry file = win::Entry::Open(path, GENERIC_READ);
  if (!file) {
    error = RaiseSystemError(file.Failure());
    return 0;
  }
  if (file.IsFolder()) {
    error = RaiseSystemError(kErrorDirectoryNotSupported);  // a folder has no digest
    return 0;
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.get(), &size)) {
    error = RaiseSystemError(GetLastError());
    return 0;
  }
  std::vector<unsigned char> buffer(static_cast<size_t>(blockSize));

  const HCRYPTPROV context = provider.Context();
  if (!context) {
    error = Raise(kErrorAcquireContext, L"Failed to acquire cryptographic context");
    return 0;
  }
  win::CryptHash hash;
  if (!CryptCreateHash(context, CALG_MD5, 0, 0, hash.put())) {
    error = Raise(kErrorCreateHash, L"Can NOT Create new MD5 hash");
    return 0;
  }

  // The owners release in reverse order on every path: hash, then file.
  long long remaining = size.QuadPart;
  // Only the size read above is hashed. Bytes added during the read are left out. Example: size
  // 100000 with blockSize 65536 reads 65536 bytes, then 34464.
  while (remaining > 0) {
    const DWORD want = remaining < blockSize ? static_cast<DWORD>(remaining) : static_cast<DWORD>(blockSize);
    DWORD read = 0;
    if (!ReadFile(file.get(), buffer.data(), want, &read, nullptr)) {
      error = RaiseSystemError(GetLastError());
      return 0;
    }
    // A read of zero bytes before the size is reached would otherwise loop forever.
    if (read == 0) {  // the file shrank while it was read
      error = RaiseSystemError(ERROR_HANDLE_EOF);
      return 0;
    }
    if (!CryptHashData(hash.get(), buffer.data(), read, 0)) {
      error = Raise(kErrorHashData, L"Can NOT Add this data to the hash");
      return 0;
    }
    remaining -= read;
  }

  DWORD length = 0;
  // The first call asks only for the length and the second fills the value. A failure here returns
  // 0 with error still cleared, which is why GetFileMD5HashCode tests both the count and
  // error.number.
  if (!CryptGetHashParam(hash.get(), HP_HASHVAL, nullptr, &length, 0)) return 0;
  std::vector<unsigned char> value(length);
  if (!CryptGetHashParam(hash.get(), HP_HASHVAL, value.data(), &length, 0)) return 0;
  value.resize(length);
  digest = std::move(value);
  return static_cast<int>(digest.size());
}

std::wstring GetFileMD5HashCode(const std::wstring& path, int blockSize) {
  HashProvider provider;
  return GetFileMD5HashCode(path, blockSize, provider);
}

std::wstring GetFileMD5HashCode(const std::wstring& path, int blockSize, HashProvider& provider) {
  unsigned long long length = 0;
  // Length 0 and anything above kMaxDigestLength are refused before opening; exactly 10485760
  // bytes is still hashed.
  if (!scan::FileLength(path, length) || length < 1 || length > static_cast<unsigned long long>(kMaxDigestLength))
    return {};
  std::vector<unsigned char> digest;
  HashError error;
  if (HashFile(path, blockSize, digest, error, provider) == 0 || error.number != 0) return {};
  // The high nibble comes first: the byte 0x3A gives "3A".
  static const wchar_t kHex[] = L"0123456789ABCDEF";
  std::wstring text;
  for (unsigned char byte : digest) {
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0F];
  }
  return text;
}

DigestCache::DigestCache() : provider_(std::make_unique<HashProvider>()) {}
DigestCache::~DigestCache() = default;

// An empty result is stored too, so a failing path is not hashed again by the same cache.
const std::wstring& DigestCache::Digest(const std::wstring& path) {
  auto found = digests_.find(path);
  if (found == digests_.end()) found = digests_.emplace(path, GetFileMD5HashCode(path, kSearchBlockSize, *provider_)).first;
  return found->second;
}

}  // namespace CheckMod
