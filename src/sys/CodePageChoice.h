// The code page chosen for the legacy conversions, shared by every thread:
// each page is prepared once, when first chosen, and kept for the life of
// the process, so that a converter holding one never sees it go.
#pragma once

#include <array>         // lead bytes
#include <atomic>        // the page in use
#include <map>           // the pages prepared so far
#include <memory>        // std::unique_ptr
#include <mutex>         // choosing a page
#include <system_error>  // std::error_code

namespace t318::sys {

// What the portable part of the legacy code page (LegacyCodePage.cpp) asks
// of the platform's choice, whatever its Page.
class PageChoice {
 public:
  virtual std::error_code Choose(int number) = 0;
  virtual int Number() const = 0;
  // The bytes that begin a character of two in the page in use.
  virtual const std::array<bool, 256>& LeadBytes() = 0;

 protected:
  ~PageChoice() = default;
};

// The platform's choice, one for the process (posix/ and win32/
// LegacyCodePage.cpp).
PageChoice& LegacyPages();

// Page is the platform's description of one code page; Page::Make(number)
// returns it, or nullptr when the system cannot convert that page.
template <class Page>
class CodePageChoice final : public PageChoice {
 public:
  // The page in use; the desktop's own until another is chosen.
  const Page& Current() {
    if (const Page* page = current_.load(std::memory_order_acquire))
      return *page;
    Choose(0);
    return *current_.load(std::memory_order_acquire);
  }
  int Number() const override {
    return number_.load(std::memory_order_acquire);
  }
  const std::array<bool, 256>& LeadBytes() override { return Current().lead; }

  std::error_code Choose(int number) override {
    const std::lock_guard lock(mutex_);
    auto found = pages_.find(number);
    if (found == pages_.end()) {
      std::unique_ptr<Page> page = Page::Make(number);
      if (page == nullptr)
        return std::make_error_code(std::errc::invalid_argument);
      found = pages_.emplace(number, std::move(page)).first;
    }
    number_.store(number, std::memory_order_release);
    current_.store(found->second.get(), std::memory_order_release);
    return {};
  }

 private:
  std::mutex mutex_;
  std::map<int, std::unique_ptr<Page>> pages_;
  std::atomic<const Page*> current_{nullptr};
  std::atomic<int> number_{0};
};

}  // namespace t318::sys
