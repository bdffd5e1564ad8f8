// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sets a flag for as long as it lives and puts back what it held, however the scope is left.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~TFlagScope() { flag_ = before_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
  const bool before_;
};
