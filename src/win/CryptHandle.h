#pragma once
// Owners for the cryptographic provider's handles (see Handle.h). Apart from Handle.h, so that
// <wincrypt.h> reaches only the code that hashes.
#include <windows.h>
#include <wincrypt.h>

#include "win/Handle.h"

namespace win {

struct CryptContextTraits {
  using Value = HCRYPTPROV;
  static Value Invalid() { return 0; }
  static bool IsValid(Value v) { return v != 0; }
  static void Close(Value v) { ::CryptReleaseContext(v, 0); }
};
struct CryptHashTraits {
  using Value = HCRYPTHASH;
  static Value Invalid() { return 0; }
  static bool IsValid(Value v) { return v != 0; }
  static void Close(Value v) { ::CryptDestroyHash(v); }
};
using CryptContext = UniqueResource<CryptContextTraits>;
using CryptHash = UniqueResource<CryptHashTraits>;

}  // namespace win
