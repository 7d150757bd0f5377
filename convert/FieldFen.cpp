#include "convert/FieldFen.h"

#include <cmath>
#include <string>

#include "convert/UConvert.h"
#include "numtext/Errors.h"

namespace feniko {

std::uint64_t FieldFen(Amount amount) {
  // A double times 100 needs at most 58 significant bits, so the Extended80
  // product is exact and the tie between two fen is decided on the amount's
  // true value, not on a rounded product.
  if (!std::isfinite(amount)) RaiseInvalidOperation();
  const std::int64_t fen =
      (Extended80::FromDouble(amount) * Extended80::FromInt64(100)).RoundToInt64();
  // Right-aligned in the field, a negative value puts a minus sign first among
  // the non-blank characters, and no digit can be read from it.
  if (fen < 0) RaiseNotAnInteger("-");
  if (static_cast<std::uint64_t>(fen) >= kFieldFenLimit)
    throw FenikoError(std::string(kAmountOutOfRangeMessage));
  return static_cast<std::uint64_t>(fen);
}

}  // namespace feniko
