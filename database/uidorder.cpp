/*
 * Sorts the row numbers by UID and keeps the outcome in two forms: m_rank gives the place of a
 * row, m_sorted the row at a place. rank fills the first under the model's read gate and drops the
 * second, which rows rebuilds on demand.
 */
#include "database/uidorder.h"

#include <algorithm>
#include <numeric>
#include <string_view>

void UidOrder::rank() const
{
    ReadGate::Reading reading(m_gate);
    // Without a reading the ranks stay as they are; if empty, the next call tries again.
    if (reading) {
        m_rank = ranks(m_rows());
        m_sorted.reset();
    }
}

const QList<int>& UidOrder::rows() const
{
    if (m_rank.isEmpty())
        rank();
    if (!m_sorted) {
        QList<int> byPlace(m_rank.size(), -1);
        for (int row = 0; row < m_rank.size(); ++row) {
            if (m_rank.at(row) >= 0)
                byPlace[m_rank.at(row)] = row;
        }
        byPlace.removeAll(-1);
        m_sorted = std::move(byPlace);
    }
    return *m_sorted;
}

QList<int> UidOrder::ranks(int rows) const
{
    QList<QString> uids(rows);
    for (int row = 0; row < rows; ++row)
        uids[row] = m_uidAt(row);
    QList<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    // Code unit by code unit, as QString::compare with Qt::CaseSensitive, inline.
    const auto view = [&uids](int row) {
        const QString& uid = uids.at(row);
        return std::u16string_view(reinterpret_cast<const char16_t*>(uid.utf16()), size_t(uid.size()));
    };
    std::stable_sort(order.begin(), order.end(), [&view](int a, int b) { return view(a) < view(b); });
    // For the UIDs B, null, A the null sorts first as empty text, so the ranks are 2, -1, 1; rows
    // then drops the unfilled place 0 and gives 2, 0.
    QList<int> rank(rows, -1);
    for (int place = 0; place < rows; ++place) {
        if (!m_isNull(order.at(place)))
            rank[order.at(place)] = place;
    }
    return rank;
}
