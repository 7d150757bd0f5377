/*
 * Takes the amount to its fen value, then copies CapitalText's text into a string.
 */
#include "convert/UConvert.h"

#include "convert/CapitalText.h"
#include "convert/FieldFen.h"

namespace feniko {

std::string TCharConvert::Convert(Amount amount) const {
  return std::string(CapitalText(FieldFen(amount)).view());
}

}  // namespace feniko
